#pragma once
// Field groups that several layouts share, in the order they all write them.

namespace layouts {

// RemovedClubs (player 1 clubs 1-4, then players 2-4), Characteristics (player 1 values 1-12,
// then players 2-4), Handedness(1..4): the order of STARTUP.SDT, SYSTEM.CQM and the saved round.
template <typename V, typename R>
void ClubsAndCharacteristics(V& v, R& r) {
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) v.Int(r.RemovedClubs(p, k), "RemovedClubs", p, k);
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 12; ++k) v.Int(r.Characteristics(p, k), "Characteristics", p, k);
    for (int p = 1; p <= 4; ++p) v.Int(r.Handedness(p), "Handedness", p);
}

}  // namespace layouts
