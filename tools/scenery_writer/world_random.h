// Deterministic random numbers and made-up place names for the world generators.
#pragma once

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

struct WorldRandom {
  uint64_t state;
  uint64_t Next() {  // splitmix64
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() >> 11) * (1.0 / 9007199254740992.0); }
  char Letter() { return static_cast<char>('A' + Below(26)); }

  // A pronounceable upper-case name of a few syllables.
  std::string PlaceName() {
    static const char* kSyl[] = {"KRA", "SNO", "VO", "GOR", "ODI", "NO", "ZHU", "KOV", "SKY", "BOR",
                                 "ISO", "VKA", "MYT", "ISHI", "DUB", "NA", "LYU", "BER", "TSY",
                                 "KAL", "UGA", "RYA", "ZAN", "TU", "LA", "SER", "PUK", "HOV",
                                 "OREKH", "VLA", "DIM", "IR", "YAR", "SLAV", "POD", "OLSK", "KIM",
                                 "RY", "SHA", "TURA", "MOZH", "AYSK", "VO", "LOK", "ZVE", "NIGO"};
    int n = 2 + Below(2);
    std::string s;
    for (int i = 0; i < n; ++i) s += kSyl[Below(static_cast<int>(sizeof kSyl / sizeof *kSyl))];
    return s;
  }

  // An ident of n letters not used before in *used.
  std::string UniqueIdent(int n, std::set<std::string>* used, const std::string& prefix = "") {
    for (;;) {
      std::string s = prefix;
      while (static_cast<int>(s.size()) < n) s.push_back(Letter());
      if (used->insert(s).second) return s;
    }
  }
};

// Runway numbers from a true heading and a variation (east positive): 1..36.
inline int RunwayNumber(double heading_true, double variation) {
  double mag = std::fmod(heading_true - variation + 720.0, 360.0);
  int n = static_cast<int>(std::lround(mag / 10.0));
  return n == 0 ? 36 : (n > 36 ? n - 36 : n);
}
