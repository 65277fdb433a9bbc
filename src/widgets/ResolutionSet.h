#pragma once

// The four screen-resolution sets every window family comes in.
enum class ResolutionSet { R1366 = 1366, R1600 = 1600, R1920 = 1920, R4096 = 4096 };

// Over 2999: 4096; over 1919: 1920; over 1599: 1600; otherwise 1366.
constexpr ResolutionSet chooseResolutionSet(int width)
{
    return width > 2999   ? ResolutionSet::R4096
           : width > 1919 ? ResolutionSet::R1920
           : width > 1599 ? ResolutionSet::R1600
                          : ResolutionSet::R1366;
}
