#pragma once

#include "widgets/ResolutionSet.h"

#include <QHash>

#include <functional>

inline uint qHash(ResolutionSet set, uint seed = 0)
{
    return ::qHash(int(set), seed);
}

// The one window of a family for each resolution set. Where a window needs a sibling of its own
// set (the input bar of the 1920 set, say), it asks the family through this registry instead of
// naming the leaf class, so a test can build any set and put a fake in a neighbour's place.
// Windows live on the GUI thread; so does this registry.
template <class Family> class SetRegistry
{
public:
    // The set's window, made by `make` on first use and kept for the rest of the run.
    static Family *instance(ResolutionSet set, const std::function<Family *()> &make)
    {
        Family *&slot = registered()[set];
        if (!slot)
            slot = make();
        return slot;
    }

    // The set's window if one was made or put in place, else null.
    static Family *find(ResolutionSet set) { return registered().value(set, nullptr); }

    // Puts `window` (not owned) in the set's place; null empties the place, so the next
    // instance() makes a new one. For tests.
    static void replace(ResolutionSet set, Family *window) { registered()[set] = window; }

private:
    static QHash<ResolutionSet, Family *> &registered()
    {
        static QHash<ResolutionSet, Family *> windows;
        return windows;
    }
};
