/*
 * Stores a unit's overlap calibration under Guard, so that a throw while the table grows becomes
 * false.
 */
#include "quorvel/calibration/overlapinfo_manager.h"

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool COverlapInfo_Manager::Calibration_Set(int unitId, int caliTop, int caliBottom) {
    return Guard(QV_HERE, false, [&] {
        Merge(m_Table, &SOverlapInfo::UnitId, {unitId, caliTop, caliBottom});
        return true;
    });
}
