// Print modes and job settings.
#pragma once

#include "quorvel/job/quorvel_o_basicconfig.h"
#include "quorvel/job/quorvel_o_resolution.h"
#include "quorvel/job/serialize_basicconfig.h"
#include "quorvel/job/serialize_resolution.h"
