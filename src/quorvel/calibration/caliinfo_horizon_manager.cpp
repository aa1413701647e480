/*
 * Holds horizontal calibration results in an owned list, each entry keyed by waveform mode,
 * resolution and speed and carrying a bidirectional value and offsets per unit. Lookups try the
 * exact key first, and some then fall back on an entry of the same resolution or on the first in
 * the list, scaling what they find. Updates change the entry with the key or append a new one.
 * Reading XML replaces the list and writing sorts it; since the fallbacks take the first match,
 * list order is part of the behaviour. Scaling helpers return nothing instead of a wrapped or
 * non-finite number, and their callers turn that into a logged failure.
 */
#include "quorvel/calibration/caliinfo_horizon_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "quorvel/calibration/caliinfo_horizon_lookup.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/checked.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

using Units = std::vector<SHorizonCaliInfo_Unit>;

// clang-format off
constexpr auto kKey = xml::Attributes("HorizonCaliInfo_Key", xml::Unknown::AttributeName,
    xml::Field("WaveformMode", &SHorizonCaliInfo_Key::WaveformMode),
    xml::Field("XResolution", &SHorizonCaliInfo_Key::XResolution),
    xml::Field("Speed", &SHorizonCaliInfo_Key::Speed));

constexpr auto kUnit = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("UnitId", &SHorizonCaliInfo_Unit::UnitId),
    xml::Field("Left2Right", &SHorizonCaliInfo_Unit::Left2Right),
    xml::Field("Right2Left", &SHorizonCaliInfo_Unit::Right2Left));

constexpr auto kUnits = xml::List("UnitHorizonInfoArray", xml::Unknown::NodeName, kUnit);
constexpr auto kBidir = xml::Value("BidirCali_Left2Right");
// clang-format on

/// Logs nothing: a malformed value fails the entry, whose reader logs it.
bool Read_BiDirCali(xml::Node* node, float& value) {
    return xml::Parse(xml::Text(node), value);
}

// All three fields must agree, so two entries that differ only in waveform mode have different
// keys.
bool operator==(const SHorizonCaliInfo_Key& left, const SHorizonCaliInfo_Key& right) {
    return left.Speed == right.Speed && left.XResolution == right.XResolution &&
           left.WaveformMode == right.WaveformMode;
}

using Entries = COwnedList<CCaliInfo_Horizon>;

/// The first entry for which `matches` holds, or null.
template <class Matches>
CCaliInfo_Horizon* FirstWhere(const Entries& list, Matches matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : *found;
}

// Adding does not check for duplicates, so when two entries share a key the earlier one answers
// and the later one stays hidden.
CCaliInfo_Horizon* WithKey(const Entries& list, const SHorizonCaliInfo_Key& key) {
    return FirstWhere(list, [&](const CCaliInfo_Horizon* entry) { return entry->Key == key; });
}

// Several entries may share a resolution at different speeds or modes; the earliest in the list
// wins, whichever speed is closer.
CCaliInfo_Horizon* WithResolution(const Entries& list, int xResolution) {
    return FirstWhere(list, [&](const CCaliInfo_Horizon* entry) { return entry->Key.XResolution == xResolution; });
}

// Null when the entry has no such unit. The pointer leads into the entry's own list, so it must
// not be kept across a change to that list.
const SHorizonCaliInfo_Unit* UnitOf(const CCaliInfo_Horizon& entry, int unitId) {
    return FindBy(entry.UnitList, &SHorizonCaliInfo_Unit::UnitId, unitId);
}

/// value × numerator / denominator in integers, truncated toward zero, without an intermediate that wraps.
std::optional<int> Scaled(int value, int numerator, int denominator) {
    if (denominator == 0) return std::nullopt;
    // Multiplying before dividing keeps the ratio: 7 × 300 / 600 is 2100 / 600 = 3, whereas 300 /
    // 600 first would give 0. The product of two ints fits 64 bits, but the quotient may still be
    // too large for an int, which Fit turns into nothing.
    return Fit<int>(std::int64_t{value} * numerator / denominator);
}

std::optional<float> Finite(float value) {
    // Catches an overflow to infinity and a NaN in one test, so the callers need no range checks
    // of their own.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

/// kS × B / bS, in single precision.
std::optional<float> ScaledBySpeed(float value, const SHorizonCaliInfo_Key& key, const SHorizonCaliInfo_Key& base) {
    // A value of 1.5 measured at speed 400 becomes 600 × 1.5 / 400 = 2.25 at speed 600.
    if (base.Speed == 0) return std::nullopt;
    return Finite(static_cast<float>(key.Speed) * value / static_cast<float>(base.Speed));
}

/// kX × B / bX × kS / bS, in single precision and in this order.
std::optional<float> ScaledByBoth(float value, const SHorizonCaliInfo_Key& key, const SHorizonCaliInfo_Key& base) {
    if (base.XResolution == 0 || base.Speed == 0) return std::nullopt;
    // With 2.0 held for resolution 600 and speed 400, a key of 300 and 800 gives 300 × 2 / 600 =
    // 1, then 1 × 800 / 400 = 2. Regrouping the factors could change the last digits, because each
    // step rounds to a float.
    return Finite(static_cast<float>(key.XResolution) * value / static_cast<float>(base.XResolution) *
                  static_cast<float>(key.Speed) / static_cast<float>(base.Speed));
}

/// Sets the unit's offsets, or appends the unit.
void Store(CCaliInfo_Horizon& entry, const SHorizonCaliInfo_Unit& unit) {
    Merge(entry.UnitList, &SHorizonCaliInfo_Unit::UnitId, unit);
}

}  // namespace

// Ties each XML element to the entry field that it fills and to the functions that read and write
// it. Being nested, it may name members of the manager that are not public.
struct CCaliInfo_Horizon_Manager::Format {
    using Self = CCaliInfo_Horizon_Manager;
    using Entry = CCaliInfo_Horizon;
    // clang-format off
    static constexpr auto kEntry = xml::Children("CaliInfo_Horizon", xml::Unknown::NodeName,
        xml::Section(kKey, &Entry::Key, &Self::Read_HorizonCaliInfo_Key, &Self::Write_HorizonCaliInfo_Key),
        xml::Section(kBidir, &Entry::BidirCali_Left2Right, &Read_BiDirCali, &Self::Write_BiDirCali),
        xml::Section(kUnits, &Entry::UnitList, &Self::Read_UnitHorizonInfoArray, &Self::Write_UnitHorizonInfoArray));

    static constexpr auto kArray = xml::List("CaliInfo_Horizon_Array", xml::Unknown::NodeName, kEntry);
    // clang-format on
};

CCaliInfo_Horizon_Manager::CCaliInfo_Horizon_Manager() = default;

CCaliInfo_Horizon_Manager::CCaliInfo_Horizon_Manager(const CCaliInfo_Horizon_Manager& other) = default;

CCaliInfo_Horizon_Manager& CCaliInfo_Horizon_Manager::operator=(const CCaliInfo_Horizon_Manager& other) = default;

CCaliInfo_Horizon_Manager::~CCaliInfo_Horizon_Manager() {
    Release();
}

bool CCaliInfo_Horizon_Manager::Release() {
    m_List.Clear();
    return true;
}

// Gives the live list, not a copy. The entries belong to the manager, so a caller must not delete
// them or keep their pointers past a clear or a reload.
const std::vector<CCaliInfo_Horizon*>& CCaliInfo_Horizon_Manager::All_CaliInfo_Horizon_Get() const {
    return m_List.Items();
}

bool CCaliInfo_Horizon_Manager::CaliInfo_Horizon_ClearAll() {
    return Release();
}

// Stores a copy, so the caller keeps its own object. The key is not compared with those already
// held; updates therefore look for the key before they add.
bool CCaliInfo_Horizon_Manager::CaliInfo_Horizon_Add(const CCaliInfo_Horizon& entry) {
    m_List.Add(std::make_unique<CCaliInfo_Horizon>(entry));
    return true;
}

// Only the exact key counts here, without the fallbacks of HorizonCaliInfo_ByUnitId. An unknown
// key is false even for a null buffer.
bool CCaliInfo_Horizon_Manager::HorizonCaliInfo_Get(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit* buffer,
                                                    int count) const {
    const CCaliInfo_Horizon* entry = WithKey(m_List, key);
    return entry != nullptr && entry->HorizonCaliInfo_Get(buffer, count);
}

// The caller sets UnitId and receives the two offsets. An entry with the key is preferred, then
// one of the same resolution, whose offsets are used unscaled; failing both, the first entry's
// offsets are scaled by speed. An empty list, or a found entry without the unit, is a success with
// both offsets 0.
bool CCaliInfo_Horizon_Manager::HorizonCaliInfo_ByUnitId(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit& unit) {
    unit.Left2Right = 0;
    unit.Right2Left = 0;
    const CCaliInfo_Horizon* entry = WithKey(m_List, key);
    if (entry == nullptr) entry = WithResolution(m_List, key.XResolution);
    if (entry != nullptr) {
        if (const SHorizonCaliInfo_Unit* held = UnitOf(*entry, unit.UnitId)) {
            unit.Left2Right = held->Left2Right;
            unit.Right2Left = held->Right2Left;
        }
        return true;
    }
    if (m_List.empty()) return true;

    const CCaliInfo_Horizon& first = *m_List.front();
    const SHorizonCaliInfo_Unit* held = UnitOf(first, unit.UnitId);
    // With 6 held at speed 400, a key at speed 800 gets 6 × 800 / 400 = 12. A first entry of speed
    // 0 fails even if it lacks the unit, since the divisor is tested whatever the value.
    const std::optional<int> left = Scaled(held ? held->Left2Right : 0, key.Speed, first.Key.Speed);
    const std::optional<int> right = Scaled(held ? held->Right2Left : 0, key.Speed, first.Key.Speed);
    // Both results are checked before either is stored, so after a failure the caller sees 0 and
    // 0, not one scaled offset.
    if (!left || !right) return QV_FAILURE();
    unit.Left2Right = *left;
    unit.Right2Left = *right;
    return true;
}

// Builds a new entry for a key that the list lacks, from its nearest relative, without adding it.
// The caller owns the result and must delete it. Null means that scaling failed; an empty list is
// no failure and gives a default entry with the key.
CCaliInfo_Horizon* CCaliInfo_Horizon_Manager::Clone_By_Match_Key(const SHorizonCaliInfo_Key& key) {
    CCaliInfo_Horizon clone;
    // The mode is left out of this comparison: with resolution and speed equal, everything is
    // taken over unscaled from the other mode.
    if (const CCaliInfo_Horizon* sameSpeed = FirstWhere(m_List, [&](const CCaliInfo_Horizon* entry) {
            return entry->Key.XResolution == key.XResolution && entry->Key.Speed == key.Speed;
        })) {
        clone = *sameSpeed;
    } else if (const CCaliInfo_Horizon* sameResolution = WithResolution(m_List, key.XResolution)) {
        // The resolutions are equal here, so in effect only the speed ratio scales the value. The
        // unit offsets are copied as they are.
        const std::optional<float> bidir = ScaledByBoth(sameResolution->BidirCali_Left2Right, key, sameResolution->Key);
        if (!bidir) {
            QV_FAILURE();
            return nullptr;
        }
        clone = *sameResolution;
        clone.BidirCali_Left2Right = *bidir;
    } else if (!m_List.empty()) {
        const CCaliInfo_Horizon& first = *m_List.front();
        const std::optional<float> bidir = ScaledByBoth(first.BidirCali_Left2Right, key, first.Key);
        clone = first;
        // Gathers the outcome of the bidirectional value and of every unit, so one check after the
        // loop decides. The zeros put in for failed offsets never leave the function, because the
        // clone is then dropped.
        bool scaled = bidir.has_value();
        for (SHorizonCaliInfo_Unit& unit : clone.UnitList) {
            // Unit offsets follow the resolution alone: 5 held at 600 becomes 5 × 300 / 600 = 2 at
            // 300, the half being cut off.
            const std::optional<int> left = Scaled(unit.Left2Right, key.XResolution, first.Key.XResolution);
            const std::optional<int> right = Scaled(unit.Right2Left, key.XResolution, first.Key.XResolution);
            scaled = scaled && left && right;
            unit.Left2Right = left.value_or(0);
            unit.Right2Left = right.value_or(0);
        }
        if (!scaled) {
            QV_FAILURE();
            return nullptr;
        }
        clone.BidirCali_Left2Right = *bidir;
    }
    // Must come after the copies above, which bring the source entry's key with them.
    clone.Key = key;
    return new CCaliInfo_Horizon(std::move(clone));
}

// For a new key the entry starts as a clone, so the other units begin with offsets derived from a
// related entry and only the given unit gets exactly what was passed.
bool CCaliInfo_Horizon_Manager::HorizonCaliInfo_Update_ByUnitId(const SHorizonCaliInfo_Key& key,
                                                                const SHorizonCaliInfo_Unit& unit) {
    if (CCaliInfo_Horizon* held = WithKey(m_List, key)) {
        Store(*held, unit);
        return true;
    }
    // Takes ownership of the raw pointer at once, so the clone is freed if storing the unit
    // throws. The list is touched only after the clone is complete.
    std::unique_ptr<CCaliInfo_Horizon> clone(Clone_By_Match_Key(key));
    if (clone == nullptr) return QV_FAILURE();
    Store(*clone, unit);
    m_List.Add(std::move(clone));
    return true;
}

std::optional<float> quorvel::calibration::BidirCali_Left2Right_WithFallbacks(const CCaliInfo_Horizon_Manager& manager,
                                                                              const SHorizonCaliInfo_Key& key) {
    const std::vector<CCaliInfo_Horizon*>& list = manager.All_CaliInfo_Horizon_Get();
    const auto first = [&](auto matches) -> const CCaliInfo_Horizon* {
        const auto found = std::find_if(list.begin(), list.end(), matches);
        return found == list.end() ? nullptr : *found;
    };
    if (const auto* entry = first([&](const auto* held) { return held->Key == key; }))
        return entry->BidirCali_Left2Right;
    // An empty list leaves this 0, which is a valid answer; nothing is returned only when one of
    // the scalings below fails.
    std::optional<float> value = 0.0F;
    if (const auto* entry = first([&](const auto* held) { return held->Key.XResolution == key.XResolution; })) {
        value = ScaledBySpeed(entry->BidirCali_Left2Right, key, entry->Key);
    } else if (!list.empty()) {
        value = ScaledByBoth(list.front()->BidirCali_Left2Right, key, list.front()->Key);
    }
    return value;
}

// A failed scaling is logged and returned as 0, so from the result alone a caller cannot tell it
// from a held 0.
float CCaliInfo_Horizon_Manager::BidirCali_Left2Right_Get(const SHorizonCaliInfo_Key& key) {
    const std::optional<float> value = calibration::BidirCali_Left2Right_WithFallbacks(*this, key);
    if (!value) QV_FAILURE();
    return value.value_or(0.0F);
}

bool CCaliInfo_Horizon_Manager::BidirCali_Left2Right_Update(const SHorizonCaliInfo_Key& key, float value) {
    // Refused before the list is touched, so that no infinity or NaN enters through this call and
    // spreads through the scaled lookups.
    if (!std::isfinite(value)) return QV_FAILURE();
    if (CCaliInfo_Horizon* held = WithKey(m_List, key)) {
        held->BidirCali_Left2Right = value;
        return true;
    }
    // Nothing is cloned for a new key: apart from the key and the value, the entry keeps its
    // defaults.
    CCaliInfo_Horizon entry;
    entry.Key = key;
    entry.BidirCali_Left2Right = value;
    return CaliInfo_Horizon_Add(entry);
}

// Shifts the offsets of every entry so that the base unit stands at 0 and the others are relative
// to it. With a base of 3, a unit at 10 becomes 7 and the base itself 0. Repeating the call with
// the same base then subtracts 0 and changes nothing.
bool CCaliInfo_Horizon_Manager::AdjustParam_By_BaseDrawUnitId(int baseUnitId) {
    const std::vector<SCartUnitInfo>& cart = QV_CartInfo()->CartUnitInfo_GetAll();
    // Every entry is re-based in a copy first, so that an offset that does not fit changes nothing.
    std::vector<Units> rebased;
    rebased.reserve(m_List.size());
    for (const CCaliInfo_Horizon* entry : m_List) {
        Units units = entry->UnitList;
        // A short list is filled up with the cart's missing units at 0 before the shift, so they
        // move too: with a base of 3 they end at -3.
        if (units.size() < cart.size()) {
            for (const SCartUnitInfo& cartUnit : cart) {
                if (!FindBy(units, &SHorizonCaliInfo_Unit::UnitId, cartUnit.UnitId))
                    units.push_back({cartUnit.UnitId, 0, 0});
            }
        }
        const SHorizonCaliInfo_Unit* base = FindBy(units, &SHorizonCaliInfo_Unit::UnitId, baseUnitId);
        // The base offsets are copied out because the loop below also rewrites the base unit,
        // after which later units would be shifted by 0. They are 64 bits wide so that the
        // subtraction cannot wrap before Fit checks it. An absent base shifts by 0.
        const std::int64_t baseLeft = base ? base->Left2Right : 0;
        const std::int64_t baseRight = base ? base->Right2Left : 0;
        for (SHorizonCaliInfo_Unit& unit : units) {
            const std::optional<int> left = Fit<int>(unit.Left2Right - baseLeft);
            const std::optional<int> right = Fit<int>(unit.Right2Left - baseRight);
            if (!left || !right) return QV_FAILURE();
            unit.Left2Right = *left;
            unit.Right2Left = *right;
        }
        rebased.push_back(std::move(units));
    }
    // Reached only when every entry fitted. Index i pairs each copy with its entry, as the list
    // has not changed since the loop above.
    for (std::size_t i = 0; i < m_List.size(); ++i) m_List[i]->UnitList = std::move(rebased[i]);
    return true;
}

// Compares mode, then resolution, then speed: within one mode, resolution 300 at speed 900 comes
// before 600 at speed 100. Equal keys compare as neither less, as a sort requires.
bool CCaliInfo_Horizon_Manager::Compare_Ptr_CaliInfo_Horizon(const CCaliInfo_Horizon* left,
                                                             const CCaliInfo_Horizon* right) {
    const auto order = [](const CCaliInfo_Horizon* entry) {
        return std::tuple(static_cast<int>(entry->Key.WaveformMode), entry->Key.XResolution, entry->Key.Speed);
    };
    return order(left) < order(right);
}

bool CCaliInfo_Horizon_Manager::Deserialize(xml::Node* node) {
    if (xml::Name(node) == Format::kArray.name) return QV_CHECK(Read_CaliInfo_Horizon_Array(node));
    // An element of another name is logged but still counts as success, so it does not fail the
    // caller.
    QV_ERROR("name = ", xml::Name(node));
    return true;
}

bool CCaliInfo_Horizon_Manager::Serialize(xml::Document& doc, xml::Node* node) {
    // Sorts the live list, not a copy, so saving can change which entry the fallbacks find first.
    // Entries with equal keys keep their order, and the same one goes on answering lookups.
    m_List.StableSort(&Compare_Ptr_CaliInfo_Horizon);
    return QV_CHECK(Write_CaliInfo_Horizon_Array(doc, node));
}

bool CCaliInfo_Horizon_Manager::Read_CaliInfo_Horizon_Array(xml::Node* node) {
    // The old entries go before anything is read, so a failed read does not bring them back.
    CaliInfo_Horizon_ClearAll();
    return Format::kArray.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_CaliInfo_Horizon(item); });
}

bool CCaliInfo_Horizon_Manager::Write_CaliInfo_Horizon_Array(xml::Document& doc, xml::Node* parent) {
    return Format::kArray.WriteEach(doc, parent, m_List, [&](xml::Node* array, const CCaliInfo_Horizon* entry) {
        return Write_CaliInfo_Horizon(doc, array, *entry);
    });
}

bool CCaliInfo_Horizon_Manager::Read_CaliInfo_Horizon(xml::Node* node) {
    CCaliInfo_Horizon entry;
    // The entry is filled locally and added only if all of it was read, so a malformed one never
    // reaches the list half filled.
    return Format::kEntry.Read(node, entry, QV_HERE, this) && CaliInfo_Horizon_Add(entry);
}

bool CCaliInfo_Horizon_Manager::Write_CaliInfo_Horizon(xml::Document& doc, xml::Node* parent,
                                                       const CCaliInfo_Horizon& entry) {
    return QV_CHECK(Format::kEntry.Write(doc, parent, entry, this));
}

bool CCaliInfo_Horizon_Manager::Write_BiDirCali(xml::Document& doc, xml::Node* parent, float value) {
    return kBidir.Write(doc, parent, value);
}

bool CCaliInfo_Horizon_Manager::Read_HorizonCaliInfo_Key(xml::Node* node, SHorizonCaliInfo_Key& key) {
    return kKey.Read(node, key, QV_HERE);
}

bool CCaliInfo_Horizon_Manager::Write_HorizonCaliInfo_Key(xml::Document& doc, xml::Node* parent,
                                                          const SHorizonCaliInfo_Key& key) {
    return kKey.Write(doc, parent, key);
}

bool CCaliInfo_Horizon_Manager::Read_UnitHorizonInfoArray(xml::Node* node, Units& units) {
    // Starts afresh, so units already in the list do not mix with those of the file.
    units.clear();
    return kUnits.ReadEach(node, QV_HERE, [&](xml::Node* item) { return Read_UnitHorizonInfo(item, units); });
}

bool CCaliInfo_Horizon_Manager::Write_UnitHorizonInfoArray(xml::Document& doc, xml::Node* parent, const Units& units) {
    return kUnits.WriteEach(doc, parent, units, [&](xml::Node* array, const SHorizonCaliInfo_Unit& unit) {
        return Write_UnitHorizonInfo(doc, array, unit);
    });
}

bool CCaliInfo_Horizon_Manager::Read_UnitHorizonInfo(xml::Node* node, Units& units) {
    SHorizonCaliInfo_Unit unit{};
    // A unit whose attributes cannot be read is not appended, and the false goes back to the
    // reader of the array.
    if (!kUnit.Read(node, unit, QV_HERE)) return false;
    Append(units, unit);
    return true;
}

bool CCaliInfo_Horizon_Manager::Write_UnitHorizonInfo(xml::Document& doc, xml::Node* parent,
                                                      const SHorizonCaliInfo_Unit& unit) {
    return kUnit.Write(doc, parent, unit);
}
