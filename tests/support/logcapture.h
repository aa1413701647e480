#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

using Texts = std::vector<std::string>;

struct Record {
    int severity;
    std::string message;
    std::string function;
    std::string file;
    unsigned line;
};

/// Collects the log records written during its life, by a sink such as any host can attach.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// What has been written since the last call of either function.
    std::vector<Record> TakeRecords();
    /// The same, as messages only.
    Texts Take();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// What Take gives after `count` functions have each logged "failure".
inline Texts Failures(int count) {
    return Texts(count, "failure");
}

}  // namespace test
