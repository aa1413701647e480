// What every file has in common, and the files that say where the others are.
#pragma once

#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/fileversionoperation.h"
#include "quorvel/framework/quorvel_o_configtype.h"
#include "quorvel/framework/quorvel_o_fileversion.h"
#include "quorvel/framework/quorvel_o_printerproperty.h"
#include "quorvel/framework/serialize_base.h"
#include "quorvel/framework/serialize_commonfile.h"
#include "quorvel/framework/serialize_configtype.h"
#include "quorvel/framework/serialize_printerproperty.h"
#include "quorvel/framework/serialize_specialconfig.h"
