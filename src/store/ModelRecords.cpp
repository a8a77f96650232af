// The model's saved polymorphic records, registered here because the model
// sits below the store. RecordFile forces this file into every program that
// reads or writes a record.

#include "model/DraftScout.h"
#include "model/RetiredPlayer.h"
#include "model/Scout.h"
#include "store/RecordRegistration.h"

XB_REGISTER_RECORD(xb::DraftScout)
XB_REGISTER_RECORD(xb::RetiredPlayer)
XB_REGISTER_RECORD(xb::Scout)

CEREAL_REGISTER_DYNAMIC_INIT(xb_model_records)
