#include "core/model/device_ordering.h"
