#pragma once
// Include this in the one source file that registers a saved polymorphic record
// type, then register it with XB_REGISTER_RECORD(Type). It binds the type to the
// store's writer and to its checked reader; a type registered with cereal's
// macro alone would write but never load back.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/polymorphic.hpp>

#include "store/RecordInputArchive.h"
#include "store/RecordOutputArchive.h"

#define XB_REGISTER_RECORD(Type) CEREAL_REGISTER_TYPE(Type)
