// Motion, sensors and head drive.
#pragma once

#include "quorvel/motion/motorparamstorage.h"
#include "quorvel/motion/quorvel_o_movecommonparam.h"
#include "quorvel/motion/quorvel_o_sensorconfig.h"
#include "quorvel/motion/quorvel_o_zaxisparam.h"
#include "quorvel/motion/serialize_movecommonparam.h"
#include "quorvel/motion/serialize_sensorconfig.h"
#include "quorvel/motion/serialize_zaxisparam.h"
