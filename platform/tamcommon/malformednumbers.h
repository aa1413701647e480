// Whether a load met a number that it could not read, also where a reader went on regardless.
#pragma once

namespace tamcommon {

/// Counts, for this thread, the texts that CConfigContentConvert could not read as numbers.
void MalformedNumber_Count();

/// Watches this thread's conversions for as long as it lives. What it saw is forgotten when it ends, so that a watch
/// around it sees nothing of what happened within.
class CMalformedNumberWatch {
public:
    CMalformedNumberWatch();
    CMalformedNumberWatch(const CMalformedNumberWatch&) = delete;
    CMalformedNumberWatch& operator=(const CMalformedNumberWatch&) = delete;
    ~CMalformedNumberWatch();

    bool Seen() const;

private:
    unsigned long long m_Before;
};

}  // namespace tamcommon
