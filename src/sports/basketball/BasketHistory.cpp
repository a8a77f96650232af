#include "sports/basketball/BasketHistory.h"

#include "state/RecordRegistration.h"

XB_REGISTER_RECORD(xb::BasketHistory)
