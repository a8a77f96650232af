/*
 * Registers BasketHistory as a record through the store's registration macro.
 */
#include "sports/basketball/BasketHistory.h"

#include "store/RecordRegistration.h"

XB_REGISTER_RECORD(xb::BasketHistory)
