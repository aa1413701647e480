// Quorvel: the persistent configuration of the printer. This is the one header a host needs.
//
// What holds for every class and function, unless its declaration says otherwise:
//
//  - A setter stores its argument and rewrites the whole file at once. True means that the file is on disk. After
//    false the file is intact and the new value stays in memory, to be written by the next save that succeeds.
//  - A getter of a list or text takes a buffer and a count. A null buffer asks for the count. A buffer that is too
//    small gives false and the count needed. A text gets no terminating zero.
//  - Narrow text is UTF-8.
//  - The flat functions (QV_...) act on the library's own instances, which hold their defaults until QV_Initialize.
//    They never throw; a failure is logged (see CCustomBoostLog).
//  - One caller at a time.
#pragma once

#include "quorvel/calibration/calibration.h"
#include "quorvel/export.h"
#include "quorvel/framework/framework.h"
#include "quorvel/job/job.h"
#include "quorvel/layout/layout.h"
#include "quorvel/maintenance/maintenance.h"
#include "quorvel/motion/motion.h"

extern "C" {

/// Loads the configuration from AssemblyData/Variable/<head-board type in four hex digits>, below the directory that
/// was current when the library was loaded. Only the first call in a process can succeed, whatever its result.
QV_API bool QV_Initialize(unsigned short headBoardType);

/// Does nothing: every change has been saved when it was made.
QV_API bool QV_UnInitialize();

/// Does nothing and returns true, so that a host can tell that it has reached the library.
QV_API bool QV_TestFunc();
}

/// What the first QV_Initialize was given, even if it failed; 0 before.
QV_API unsigned short QV_HeadBoardType_Get();
