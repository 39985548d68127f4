// Runs the benchmarks, then states each kernel's time as a ratio to its peers
// measured in the same run: pixman doing the same job, and memcpy of the bytes.
//
// Benchmarks are named "Group/who"; in each group the ones named "pixman...",
// "memcpy" and "peer..." are the yardsticks for the rest.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

bool IsPeer(const std::string& who) {
  return who.rfind("pixman", 0) == 0 || who == "memcpy" || who.rfind("peer", 0) == 0;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the median comes last and stands for them all: it
      // shrugs off the odd slow run on a busy machine.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.run_name.str();
      const auto slash = name.find('/');
      if (slash == std::string::npos) continue;
      seconds_[name.substr(0, slash)][name.substr(slash + 1)] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (time / peer's time; below 1 is faster than the peer):\n");
    for (const auto& [group, members] : seconds_) {
      std::vector<std::pair<std::string, double>> peers;
      for (const auto& [who, s] : members)
        if (IsPeer(who)) peers.emplace_back(who, s);
      for (const auto& [who, s] : members) {
        if (IsPeer(who)) continue;
        std::printf("  %-26s %-12s %9.1f us", group.c_str(), who.c_str(), s * 1e6);
        for (const auto& [peer, ps] : peers) std::printf("   %5.2fx %s", s / ps, peer.c_str());
        std::printf("\n");
      }
      for (const auto& [peer, ps] : peers)
        std::printf("  %-26s %-12s %9.1f us\n", group.c_str(), peer.c_str(), ps * 1e6);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
