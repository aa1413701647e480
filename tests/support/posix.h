// What only the POSIX tests use.
#pragma once

#include <functional>
#include <string>

namespace test {

/// Whether the library exports a symbol of exactly this name: a plain one for extern "C", else the decorated one.
bool IsExported(const char* symbol);

/// Runs `calls`, then again in a child process that may call the system for nothing but to end, and counts what the
/// second run allocates. Empty when `calls` gave true without either; else what went wrong.
std::string Disturbance(const std::function<bool()>& calls);

}  // namespace test
