// The step kinds: the one table from which steps take their block sizes and the procedure file its step elements.
#pragma once

#include <string_view>

#include "quorvel/maintenance/pwcsuboperationparam.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

namespace quorvel::maintenance {

struct StepKind {
    EPWCOperationType type;
    std::string_view element;  ///< The element of a step in a procedure, which is not always the kind's text.
    int blockSize;             ///< 0 for a kind without a block.
    /// Reads the element into a block of blockSize bytes. Null for a kind whose element has no content.
    bool (*read)(xml::Node* element, void* block, const Site& site);
    /// Appends the element for a block of blockSize bytes.
    bool (*write)(xml::Document& doc, xml::Node* parent, const void* block);
};

/// The row of a kind; null for "None" and for values outside the enumeration, which are never written.
const StepKind* StepKind_Find(EPWCOperationType type);
/// The row of a step element; null for a name that is no step's.
const StepKind* StepKind_FindElement(std::string_view element);

}  // namespace quorvel::maintenance
