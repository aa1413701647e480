/*
 * Offers the colour groups as free functions, found by position or by key, with text and lists
 * copied into buffers of the caller. Calls by key first look the group up and then ask it, so a
 * null or unknown key ends in the same failure path as a group that cannot answer. Most of the
 * work that can throw runs inside Guard and comes out as false.
 */
#include "quorvel/layout/quorvel_o_colorgroup.h"

#include <set>

#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// Null for a null key, or after the lookup's record.
const CColorGroupInfo* GroupOf(const char* key) {
    return key == nullptr ? nullptr : QV_ColorGroup()->ColorGroupInfo_By_Key(key);
}

}  // namespace

int QV_ColorGroup_Count_Get() {
    return QV_ColorGroup()->Count_Get();
}

bool QV_ColorGroup_IsContainBy(int index, const char* text) {
    // All three arguments are tested before the groups are asked, so a bad index never gets that
    // far.
    if (text == nullptr || index < 0 || index >= QV_ColorGroup()->Count_Get()) return QV_FAILURE();
    return Guard(QV_HERE, false, [&] { return QV_ColorGroup()->IsContainBy(index, text); });
}

bool QV_ColorGroup_Key_Get(int index, char* key, int& length) {
    if (index < 0 || index >= QV_ColorGroup()->Count_Get()) return QV_FAILURE();
    return QV_CHECK(Guard(false, [&] { return CopyOut(QV_ColorGroup()->Key_Get(index), key, length); }));
}

bool QV_ColorGroup_ColorInfoString_Get(const char* key, char* text, int& length) {
    const CColorGroupInfo* group = GroupOf(key);
    return QV_CHECK(group && Guard(false, [&] { return CopyOut(group->ColorInfoString_Get(), text, length); }));
}

bool QV_ColorGroup_DisplayName_Get(const char* key, char* name, int& length) {
    const CColorGroupInfo* group = GroupOf(key);
    return QV_CHECK(group && Guard(false, [&] { return CopyOut(group->DisplayName_Get(), name, length); }));
}

bool QV_ColorGroup_IsMirror_X_Get(const char* key) {
    const CColorGroupInfo* group = GroupOf(key);
    // A missing group also gives false, so the result alone does not tell it from a group that is
    // not mirrored.
    return QV_CHECK(group) && group->IsMirror_X();
}

bool QV_ColorGroup_IsMirror_Y_Get(const char* key) {
    const CColorGroupInfo* group = GroupOf(key);
    return QV_CHECK(group) && group->IsMirror_Y();
}

EScanDirection_Y QV_ColorGroup_YScanDir_Get(const char* key) {
    if (const CColorGroupInfo* group = GroupOf(key)) return group->YScanDir_Get();
    // A null key is logged as empty text.
    QV_ERROR("colorGroupKey = ", key == nullptr ? "" : key);
    return EScanDirection_Y::None;
}

bool QV_ColorGroup_CustomColor_Get_Vector(std::string key, std::vector<EColorCode>& colours) {
    const CColorGroupInfo* group = GroupOf(key.c_str());
    const bool found = group && Guard(false, [&] {
                           std::vector<int> unitIds;
                           group->CustomColor_Get(unitIds);
                           // Several custom units may share a colour; the set keeps one of each,
                           // ordered by enum value.
                           std::set<EColorCode> codes;
                           for (const int unitId : unitIds)
                               codes.insert(QV_CartInfo()->CartUnitInfo_Get(unitId).ColorCode);
                           // Assigned last, so a unit the cart does not know leaves `colours`
                           // untouched.
                           colours.assign(codes.begin(), codes.end());
                           return true;
                       });
    return QV_CHECK(found);
}

bool QV_ColorGroup_CustomColorRipInfo_Get(const char* key, EColorCode* colours, int& count) {
    std::vector<EColorCode> codes;
    // The null test has to come first, because the call builds a std::string from the key, and
    // that is undefined for null.
    const bool found = key != nullptr && Guard(false, [&] { return QV_ColorGroup_CustomColor_Get_Vector(key, codes); });
    return QV_CHECK(found && CopyOut(codes, colours, count));
}

bool QV_ColorGroup_ColorConsistency() {
    // The groups are changed in place, so pointers to their units must be looked up again after
    // this call.
    return QV_CHECK(Guard(false, [] { return QV_ColorGroup()->ColorConsistency(); }));
}
