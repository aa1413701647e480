/*
 * Keeps the parameters of the nozzle-abandon calibration, its unit records and, for each unit, a
 * list of nozzle indices, and moves them to and from XML. Read_SubNode handles the two lists
 * itself and leaves the rest to Format::kRoot, while writing goes through kRoot for all three
 * parts. The UNA_ methods look up the first entry of a unit and add one when a change needs it.
 * Those that take a save flag return true without calling Serialize() when it is false, so a
 * caller can make several changes and save with the last one.
 */
#include "quorvel/calibration/serialize_caliconfig_nozzleabandon.h"

#include <algorithm>
#include <string_view>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kNozzleAbandonParam = xml::Children("NozzleAbandonParam", xml::Unknown::NodeNameColon,
    xml::Field("nozzleIndex_FlagLine_Len_mm", &SCaliParam_NozzleAbandon::nozzleIndex_FlagLine_Len_mm),
    xml::Field("spitOne_LoopCount", &SCaliParam_NozzleAbandon::spitOne_LoopCount),
    xml::Field("spitOne_Len_mm", &SCaliParam_NozzleAbandon::spitOne_Len_mm),
    xml::Field("interval_mm", &SCaliParam_NozzleAbandon::interval_mm));

// The fields are attributes of the item here, while the SubItem of kUnitAbandonNozzleParam below
// holds child elements. The two layouts share the item name but cannot stand in for each other.
constexpr auto kUnitInfo = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("UnitId", &SUnitInfo_NozzleAbandon::UnitId),
    xml::Field("SpitIndex", &SUnitInfo_NozzleAbandon::SpitIndex));

constexpr auto kUnitInfoArray = xml::List("UnitInfo_NozzleAbandon_Array", xml::Unknown::NodeNameColon, kUnitInfo);

// All nozzle indices of a unit are in one text split at commas: "3,17,42" gives the indices 3, 17
// and 42.
constexpr auto kUnitAbandonNozzleParam = xml::Children("SubItem", xml::Unknown::ElementNameCamel,
    xml::Field("UnitId", &SUnitAbandonNozzleParam::UnitId),
    xml::Field("VecAbandonNozzleIndex", &SUnitAbandonNozzleParam::VecAbandonNozzleIndex, xml::CommaList()));

constexpr auto kUnitAbandonNozzleParamArray =
    xml::List("UnitAbandonNozzleParam_Array", xml::Unknown::NodeNameColon, kUnitAbandonNozzleParam);
// clang-format on

/// The first entry of the unit, or null.
template <class List>
auto* EntryOf(List& list, int unitId) {
    // The list comes in by reference, so callers can change the entry through the pointer. An
    // Append to the vector may move its entries, so do not use a pointer obtained before one.
    return FindBy(list, &SUnitAbandonNozzleParam::UnitId, unitId);
}

}  // namespace

// No part of the file has a reader or writer of its own, so that what reading logs is logged under Read_SubNode.

struct CSerialize_CaliConfig_NozzleAbandon::Format {
    using Self = CSerialize_CaliConfig_NozzleAbandon;
    // Writing uses all three entries. For reading, Read_SubNode picks out the two lists by name
    // before it comes to this table, so changes to how they are read belong there.
    static constexpr auto kRoot =
        xml::Root(xml::Unknown::NodeName, xml::Nested(kNozzleAbandonParam, &Self::m_NozzleAbandonParam),
                  xml::Nested(kUnitInfoArray, &Self::m_UnitInfo_NozzleAbandon),
                  xml::Nested(kUnitAbandonNozzleParamArray, &Self::m_UnitAbandonNozzleParam));
};

CSerialize_CaliConfig_NozzleAbandon::CSerialize_CaliConfig_NozzleAbandon() = default;

CSerialize_CaliConfig_NozzleAbandon::CSerialize_CaliConfig_NozzleAbandon(
    const CSerialize_CaliConfig_NozzleAbandon& other) = default;

CSerialize_CaliConfig_NozzleAbandon& CSerialize_CaliConfig_NozzleAbandon::operator=(
    const CSerialize_CaliConfig_NozzleAbandon& other) = default;

CSerialize_CaliConfig_NozzleAbandon::~CSerialize_CaliConfig_NozzleAbandon() = default;

std::string CSerialize_CaliConfig_NozzleAbandon::XmlFileName() {
    return "CaliConfig_NozzleAbandon.xml";
}

bool CSerialize_CaliConfig_NozzleAbandon::Read_SubNode(xml::Node* node) {
    // Taken once and handed to both lambdas, so that what they report carries the site of this
    // method.
    const Site site = QV_HERE;
    const std::string_view name = xml::Name(node);
    // Both lists are added to, not replaced: the file is read once.
    if (name == kUnitInfoArray.name) {
        return kUnitInfoArray.ReadEach(node, site, [&](xml::Node* item) {
            SUnitInfo_NozzleAbandon unit{};
            // False from the lambda reports a record that did not load, and nothing is stored for
            // it. This differs from a failed Element_Add below, after which the lambda still
            // returns true.
            if (!kUnitInfo.Load(item, unit, site, nullptr)) return false;
            // A record that cannot be stored is dropped, and the load goes on.
            if (!m_UnitInfo_NozzleAbandon.Element_Add(&unit)) Fail(site);
            return true;
        });
    }
    if (name == kUnitAbandonNozzleParamArray.name) {
        return kUnitAbandonNozzleParamArray.ReadEach(node, site, [&](xml::Node* item) {
            SUnitAbandonNozzleParam entry{};
            if (!kUnitAbandonNozzleParam.Load(item, entry, site, nullptr)) return false;
            // Appended without a search for the same UnitId. If a file names a unit twice, both
            // entries are kept and EntryOf finds the first.
            Append(m_UnitAbandonNozzleParam, std::move(entry));
            return true;
        });
    }
    return Format::kRoot.Read(node, *this, site);
}

bool CSerialize_CaliConfig_NozzleAbandon::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

const SCaliParam_NozzleAbandon& CSerialize_CaliConfig_NozzleAbandon::NozzleAbandonParam_Get() {
    return m_NozzleAbandonParam;
}

bool CSerialize_CaliConfig_NozzleAbandon::NozzleAbandonParam_Get(SCaliParam_NozzleAbandon& param) {
    param = m_NozzleAbandonParam;
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::NozzleAbandonParam_Set(const SCaliParam_NozzleAbandon& param) {
    m_NozzleAbandonParam = param;
    return QV_CHECK(Serialize());
}

const SBufferData<SUnitInfo_NozzleAbandon>& CSerialize_CaliConfig_NozzleAbandon::UnitInfo_NozzleAbandon_Get() {
    return m_UnitInfo_NozzleAbandon;
}

const std::vector<SUnitAbandonNozzleParam>& CSerialize_CaliConfig_NozzleAbandon::UNA_UnitAbandonNozzleParam_Get() {
    return m_UnitAbandonNozzleParam;
}

int CSerialize_CaliConfig_NozzleAbandon::UNA_UnitCount_Get() {
    return CountOf(m_UnitAbandonNozzleParam);
}

// Turns a position in the list into a unit id. With entries for units 5 and 2, index 1 gives 2,
// and index 2 is out of range and gives -1. Together with UNA_UnitCount_Get it lets a caller walk
// over all entries.
int CSerialize_CaliConfig_NozzleAbandon::UNA_Index2UnitId(int index) {
    if (!HasIndex(m_UnitAbandonNozzleParam, index)) {
        QV_FAILURE();
        return -1;
    }
    return m_UnitAbandonNozzleParam[index].UnitId;
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Index2AbandonNozzleIndex(int index, int* buffer, int& count) {
    // A position without an entry is a failure, unlike an unknown unit id in UNA_Param_Get, which
    // counts as an empty list.
    if (!HasIndex(m_UnitAbandonNozzleParam, index)) return QV_FAILURE();
    return QV_CHECK(SupportList_CopyOut(m_UnitAbandonNozzleParam[index].VecAbandonNozzleIndex, buffer, count));
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Get(int unitId, int* buffer, int& count) {
    const SUnitAbandonNozzleParam* entry = EntryOf(m_UnitAbandonNozzleParam, unitId);
    // The conditional makes a temporary vector, a copy or an empty one, which lives until the
    // whole expression ends and so outlasts the copying.
    return QV_CHECK(SupportList_CopyOut(entry ? entry->VecAbandonNozzleIndex : std::vector<int>(), buffer, count));
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Get(int unitId, std::vector<int>& indices) {
    const SUnitAbandonNozzleParam* entry = EntryOf(m_UnitAbandonNozzleParam, unitId);
    indices = entry ? entry->VecAbandonNozzleIndex : std::vector<int>();
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Set(int unitId, const int* indices, int n, bool save) {
    std::vector<int> list;
    // Builds the list before touching the member, so input that Assign refuses leaves the unit as
    // it was. The other overload takes a non-const reference, which is why a named vector is
    // needed.
    if (!Assign(list, indices, n)) return QV_FAILURE();
    return QV_CHECK(UNA_Param_Set(unitId, list, save));
}

// Replaces the unit's whole list, or adds an entry at the end for a new unit. Duplicates in
// indices are kept as given.
bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Set(int unitId, std::vector<int>& indices, bool save) {
    if (SUnitAbandonNozzleParam* entry = EntryOf(m_UnitAbandonNozzleParam, unitId)) {
        entry->VecAbandonNozzleIndex = indices;
    } else {
        Append(m_UnitAbandonNozzleParam, {unitId, indices});
    }
    return !save || QV_CHECK(Serialize());
}

// Adds an index at most once: adding 9 to {4, 9} leaves it unchanged, and adding 7 gives {4, 9,
// 7}. With save set, Serialize() is called even if nothing changed.
bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Add(int unitId, int nozzleIndex, bool save) {
    if (SUnitAbandonNozzleParam* entry = EntryOf(m_UnitAbandonNozzleParam, unitId)) {
        std::vector<int>& list = entry->VecAbandonNozzleIndex;
        if (std::find(list.begin(), list.end(), nozzleIndex) == list.end()) list.push_back(nozzleIndex);
    } else {
        Append(m_UnitAbandonNozzleParam, {unitId, {nozzleIndex}});
    }
    return !save || QV_CHECK(Serialize());
}

// Erases the first match only, so {7, 7}, which UNA_Param_Set can store, becomes {7}. An unknown
// unit or index is no failure. An entry whose list becomes empty stays, so the unit count and the
// positions of other units do not change.
bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Remove(int unitId, int nozzleIndex, bool save) {
    if (SUnitAbandonNozzleParam* entry = EntryOf(m_UnitAbandonNozzleParam, unitId)) {
        std::vector<int>& list = entry->VecAbandonNozzleIndex;
        const auto found = std::find(list.begin(), list.end(), nozzleIndex);
        if (found != list.end()) list.erase(found);
    }
    return !save || QV_CHECK(Serialize());
}

// An unknown unit and a unit without this index both give false.
bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_NozzleIndex_Contain(int unitId, int nozzleIndex) {
    const SUnitAbandonNozzleParam* entry = EntryOf(m_UnitAbandonNozzleParam, unitId);
    if (entry == nullptr) return false;
    const std::vector<int>& list = entry->VecAbandonNozzleIndex;
    return std::find(list.begin(), list.end(), nozzleIndex) != list.end();
}

// Removes the entries themselves, so UNA_UnitCount_Get then gives 0. The unit records and the
// parameters are not touched.
bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Clear(bool save) {
    m_UnitAbandonNozzleParam.clear();
    return !save || QV_CHECK(Serialize());
}
