/*
 * Gives records an empty column set by default, out of line because the header only
 * forward-declares BackendParam.
 */
#include "player/records/back_end_data.h"

#include "protocol/cells.h"

namespace skewer {

BackendParam BackEndData::GetParam() { return {}; }

}  // namespace skewer
