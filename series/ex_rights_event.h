#pragma once

#include "platform/date_value.h"

namespace tarnvik {

// One ex-rights day of a security as its events file lists it; the four amounts are per 10
// shares held.
struct ExRightsEvent {
    CivilDate date;
    double cash = 0;         // cash dividend, yuan
    double bonus = 0;        // bonus and transfer shares
    double rights = 0;       // rights shares offered
    double rightsPrice = 0;  // yuan per rights share
    int line = 0;            // the line of the file it came from, for messages
};

}  // namespace tarnvik
