// Head maintenance: cleaning procedures and their steps, automatic cleaning, purge ink and spit modes, head
// protection, the ink stripe and the spit slot.
#pragma once

#include "quorvel/maintenance/pwcconfigcleandata.h"
#include "quorvel/maintenance/pwcspitparam.h"
#include "quorvel/maintenance/pwcsuboperationparam.h"
#include "quorvel/maintenance/quorvel_o_pwcconfigtool.h"
#include "quorvel/maintenance/serialize_inkstripeconfig.h"
#include "quorvel/maintenance/serialize_purgeink.h"
#include "quorvel/maintenance/serialize_pwcautoclean.h"
#include "quorvel/maintenance/serialize_pwcconfigtool.h"
#include "quorvel/maintenance/serialize_pwccontrollerparam.h"
#include "quorvel/maintenance/serialize_spitmodeinfo.h"
