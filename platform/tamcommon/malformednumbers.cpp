#include "tamcommon/malformednumbers.h"

namespace tamcommon {
namespace {

thread_local unsigned long long tMalformed = 0;

}  // namespace

void MalformedNumber_Count() {
    ++tMalformed;
}

CMalformedNumberWatch::CMalformedNumberWatch() : m_Before(tMalformed) {}

CMalformedNumberWatch::~CMalformedNumberWatch() {
    tMalformed = m_Before;
}

bool CMalformedNumberWatch::Seen() const {
    return tMalformed != m_Before;
}

}  // namespace tamcommon
