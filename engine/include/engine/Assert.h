#pragma once

/// Programmer errors (broken invariants, misuse of an API) go through one
/// replaceable handler. Bad content or stored data never asserts: it is logged
/// and replaced by a safe value instead.

namespace eng {

/// Called with the failed expression, the source location and a message.
/// The default handler logs and aborts; tests install one that throws.
using AssertHandler = void (*)(const char* expr, const char* file, int line, const char* msg);

/// Replaces the handler; returns the previous one. Passing nullptr restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);

/// Runs the current handler. Only used through ENG_ASSERT.
void AssertFailed(const char* expr, const char* file, int line, const char* msg);

}  // namespace eng

/// Checks a programmer invariant in every build type.
#define ENG_ASSERT(cond, msg) \
  ((cond) ? static_cast<void>(0) : ::eng::AssertFailed(#cond, __FILE__, __LINE__, (msg)))
