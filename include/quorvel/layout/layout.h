// Print-head, cart and colour layout.
#pragma once

#include "quorvel/layout/colorgroupinfo.h"
#include "quorvel/layout/quorvel_o_actualheadlayout.h"
#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "quorvel/layout/quorvel_o_colorgroup.h"
#include "quorvel/layout/quorvel_o_headlayoutinfo.h"
#include "quorvel/layout/quorvel_o_inkchannelconfig.h"
#include "quorvel/layout/quorvel_o_pattern.h"
#include "quorvel/layout/serialize_actualheadlayoutinfo.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "quorvel/layout/serialize_inkchannelconfig.h"
