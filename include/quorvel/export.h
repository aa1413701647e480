/*
 * Exports declarations marked QV_API while QUORVEL_BUILDING is defined, and imports them
 * otherwise.
 */
#pragma once

#include "os/export.h"

#ifdef QUORVEL_BUILDING
#define QV_API OS_EXPORT
#else
#define QV_API OS_IMPORT
#endif
