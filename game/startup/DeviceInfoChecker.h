#pragma once
// Lowers the graphics quality of a machine with little memory, once per scene that holds
// it. A preset the player chose (--quality, or stored from an earlier start) always wins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class DeviceInfoChecker : public engine::Component {
public:
    enum class selectMinimumRamSize : int { none = 0, one = 1, two = 2, three = 3, four = 4 };  // gigabytes

    bool isAdCalling = false;  // a scene setting nothing reads
    engine::Ref<engine::Text> ramSizeText;
    selectMinimumRamSize minimumRamSize = selectMinimumRamSize::two;
    int deviceRamSize = 0;  // whole gigabytes, as computed at start

    void Start() override;
    void calculateRamSize();
    void PrintRamSize();

    // The quality level and texture limit for this much memory: level 1 and quarter-size
    // textures (2) below the minimum, else level 3 and half-size textures (1).
    static int QualityLevelFor(int gigabytes, selectMinimumRamSize minimum);
    static int TextureLimitFor(int gigabytes, selectMinimumRamSize minimum);
};
