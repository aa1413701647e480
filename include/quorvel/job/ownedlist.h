// The owner moved to the framework, as every area uses it; this path still gives it.
#pragma once

#include "quorvel/framework/ownedlist.h"
