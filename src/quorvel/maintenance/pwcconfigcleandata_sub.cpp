/*
 * Holds one cleaning procedure: a name kept by language and an ordered list of steps. The list
 * stores plain pointers that this class owns, so a step is built under a unique_ptr, handed to the
 * list once it is filled, and deleted when it is replaced, removed or released. Replacing the
 * whole list goes through Steps_Copy, which clones the steps. Methods that take an index check it
 * before walking the list to that position.
 */
#include <iterator>
#include <memory>
#include <utility>

#include "quorvel/maintenance/pwcconfigcleandata.h"
#include "quorvel/maintenance/stepkinds.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// Asked anew on each call, so a name is read or written in the language set at that moment.
ELanguageType CurrentLanguage() {
    return OX_NoneImportProperty()->LanguageType_Get();
}

/// The step at an index that the caller has checked.
auto StepAt(std::list<CPWCSubOperationParam*>& steps, int index) {
    return std::next(steps.begin(), index);
}

}  // namespace

CPWCConfigCleanData_Sub::CPWCConfigCleanData_Sub() = default;

// Destroying the list alone would free its pointers but not the steps behind them.
CPWCConfigCleanData_Sub::~CPWCConfigCleanData_Sub() {
    Release_OperationParamList();
}

void CPWCConfigCleanData_Sub::Release_OperationParamList() {
    CPWCSubOperationParam::ParamList_ReleaseContent(m_OperationParamList);
}

const std::string& CPWCConfigCleanData_Sub::NameKey_Get() const {
    return m_NameKey.String_Get(CurrentLanguage());
}

void CPWCConfigCleanData_Sub::NameKey_Set(std::string name) {
    m_NameKey.String_Set(std::move(name), CurrentLanguage());
}

CPWCConfigCleanData_Sub* CPWCConfigCleanData_Sub::Clone() const {
    auto copy = std::make_unique<CPWCConfigCleanData_Sub>();
    // Copies the whole name resource; going through NameKey_Set would carry over the current
    // language only.
    copy->m_NameKey = m_NameKey;
    if (!copy->OperationParamList_Set(&m_OperationParamList)) {
        QV_FAILURE();
        return nullptr;
    }
    // The caller owns the returned procedure. Until here the unique_ptr frees a half-made copy on
    // failure.
    return copy.release();
}

const std::list<CPWCSubOperationParam*>* CPWCConfigCleanData_Sub::OperationParamList_Get() const {
    return &m_OperationParamList;
}

// The steps are cloned before the old ones go, so a failure keeps the old list, and the
// procedure's own list may be passed in.
bool CPWCConfigCleanData_Sub::OperationParamList_Set(const std::list<CPWCSubOperationParam*>* steps) {
    return steps != nullptr && maintenance::Steps_Copy(*steps, m_OperationParamList);
}

void CPWCConfigCleanData_Sub::OperationParamList_Clear() {
    Release_OperationParamList();
}

const CPWCSubOperationParam* CPWCConfigCleanData_Sub::OperationParam_Get(int index) {
    return HasIndex(m_OperationParamList, index) ? *std::next(m_OperationParamList.begin(), index) : nullptr;
}

bool CPWCConfigCleanData_Sub::OperationParam_Set(int index, EPWCOperationType type, const void* block, int length) {
    if (!HasIndex(m_OperationParamList, index)) return QV_FAILURE();
    auto step = std::make_unique<CPWCSubOperationParam>();
    if (!step->Init_Param(type, block, length)) return QV_FAILURE();
    auto place = StepAt(m_OperationParamList, index);
    // The new step is complete by now, so a failed Init_Param leaves the old one in place, and the
    // block may lie inside the step being replaced.
    delete std::exchange(*place, step.release());
    return true;
}

bool CPWCConfigCleanData_Sub::OperationParam_Add(EPWCOperationType type, const void* block, int length) {
    auto step = std::make_unique<CPWCSubOperationParam>();
    if (!step->Init_Param(type, block, length)) return QV_FAILURE();
    // push_back may throw, so the unique_ptr lets go only once the list holds the pointer.
    m_OperationParamList.push_back(step.get());
    step.release();
    return true;
}

bool CPWCConfigCleanData_Sub::OperationParam_Remove(int index) {
    if (!HasIndex(m_OperationParamList, index)) return QV_FAILURE();
    auto place = StepAt(m_OperationParamList, index);
    // Erasing the node would not free the step. The order also matters, as the pointer is read
    // through the node.
    delete *place;
    m_OperationParamList.erase(place);
    return true;
}

bool CPWCConfigCleanData_Sub::OperationParam_MoveUp(int index) {
    if (!HasIndex(m_OperationParamList, index)) return QV_FAILURE();
    // Exchanges the pointers in the two nodes, not the steps themselves. The first step stays
    // where it is and counts as success.
    if (index > 0) std::iter_swap(StepAt(m_OperationParamList, index - 1), StepAt(m_OperationParamList, index));
    return true;
}

bool CPWCConfigCleanData_Sub::OperationParam_MoveDown(int index) {
    if (!HasIndex(m_OperationParamList, index)) return QV_FAILURE();
    // With three steps, index 2 gives 3 < 3, so the last step stays and the call succeeds.
    if (index + 1 < CountOf(m_OperationParamList)) {
        std::iter_swap(StepAt(m_OperationParamList, index), StepAt(m_OperationParamList, index + 1));
    }
    return true;
}

bool CPWCConfigCleanData_Sub::Serialize_NameKey(xml::Document& doc, xml::Node* parent) const {
    xml::Node* element = xml::AddElement(doc, parent, "NameKey");
    return QV_CHECK(m_NameKey.Serialize(doc, element, CStringResourceNode::Serialize_Tag_Get()));
}

bool CPWCConfigCleanData_Sub::Deserialize_NameKey(xml::Node* node) {
    // An element of another name is passed over and counts as success.
    if (xml::Name(node) != "NameKey") return true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == CStringResourceNode::Serialize_Tag_Get()) {
            m_NameKey.Deserialize(child);
        } else {
            xml::Skip(child, xml::Unknown::NodeName, QV_HERE);
        }
    }
    return true;
}

bool CPWCConfigCleanData_Sub::AdjustHeadHeight(int delta) {
    for (CPWCSubOperationParam* step : m_OperationParamList) step->AdjustHeadHeight(delta);
    return true;
}
