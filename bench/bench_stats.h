// Ratios taken pair by pair, and their smallest, middle and largest value,
// printed beside the absolute figures of both sides.
#pragma once
#include <algorithm>
#include <cstdio>
#include <vector>

struct Spread {
  double min = 0, median = 0, max = 0;
};

inline Spread spread_of(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  s.min = values.front();
  s.max = values.back();
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return s;
}

// One result line: the ratios of the pairs, then both sides' medians.
//   first frame vs empty Qt window: 1.21x (min 1.10x, max 1.40x; 12 pairs); 27.1 ms vs 22.4 ms
inline void print_pairs(const char* what, const std::vector<double>& ours,
                        const std::vector<double>& baseline, const char* unit) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < ours.size() && i < baseline.size(); ++i)
    if (baseline[i] > 0) ratios.push_back(ours[i] / baseline[i]);
  const Spread r = spread_of(ratios), a = spread_of(ours), b = spread_of(baseline);
  std::printf("%s: %.2fx (min %.2fx, max %.2fx; %zu pairs); %.1f %s vs %.1f %s\n", what, r.median,
              r.min, r.max, ratios.size(), a.median, unit, b.median, unit);
}
