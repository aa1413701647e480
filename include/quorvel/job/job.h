// Print modes and job settings.
#pragma once

#include "quorvel/job/quorvel_o_basicconfig.h"
#include "quorvel/job/quorvel_o_bnconfig.h"
#include "quorvel/job/quorvel_o_bnoption.h"
#include "quorvel/job/quorvel_o_colordensityparam.h"
#include "quorvel/job/quorvel_o_featheroption.h"
#include "quorvel/job/quorvel_o_headsubtypevsspeed.h"
#include "quorvel/job/quorvel_o_jobdatacontrollerparam.h"
#include "quorvel/job/serialize_basicconfig.h"
#include "quorvel/job/serialize_bnconfig.h"
#include "quorvel/job/serialize_bnoption.h"
#include "quorvel/job/serialize_colordensityparam.h"
#include "quorvel/job/serialize_featheroption.h"
#include "quorvel/job/serialize_headsubtypevsspeed.h"
#include "quorvel/job/serialize_jobdatacontrollerparam.h"
