#pragma once

#ifdef _WIN32
#define OS_EXPORT __declspec(dllexport)
#define OS_IMPORT __declspec(dllimport)
#else
#define OS_EXPORT __attribute__((visibility("default")))
#define OS_IMPORT __attribute__((visibility("default")))
#endif

#ifdef PLATFORM_BUILDING
#define PLATFORM_API OS_EXPORT
#else
#define PLATFORM_API OS_IMPORT
#endif
