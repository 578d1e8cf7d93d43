#pragma once

namespace skewer {

class Node;
class StageBackGroundEffect;

// One field's scenery, centred on `stage`, with the black hole in its middle. It keeps to sorting orders below -99
// and above 4999, which leaves those between to the foods and sticks.
StageBackGroundEffect& BuildStageBackGround(Node& stage);

}  // namespace skewer
