#include "memory.h"

#include <fstream>
#include <string>

namespace bench {

namespace {

double statusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == field + ":" && status >> kilobytes) return kilobytes * 1024;
        std::getline(status, name);
    }
    return 0;
}

} // namespace

bool resetPeakMemory() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5\n";
    refs.flush();
    return bool(refs);
}

double residentBytes() {
    return statusField("VmRSS");
}

double peakResidentBytes() {
    return statusField("VmHWM");
}

} // namespace bench
