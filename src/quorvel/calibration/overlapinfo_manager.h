#pragma once

#include "tamcommon/sbufferdata.h"

struct SOverlapInfo {
    int UnitId;
    int CaliTop;
    int CaliBottom;
};

/// The overlap calibration of each unit, in the order in which the units first came.
class COverlapInfo_Manager {
public:
    /// Overwrites the unit's entry or appends one. False, with nothing changed, when memory is short.
    bool Calibration_Set(int unitId, int caliTop, int caliBottom);
    void Clear() { m_Table.clear(); }

private:
    SBufferData<SOverlapInfo> m_Table;
};
