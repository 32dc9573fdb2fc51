// The sink of the framework's lines about bad files.
#include "platform/Diagnostics.h"

#include <atomic>

namespace Sexy {

namespace {

std::atomic<DiagnosticSink> diagnosticSink{nullptr};

}  // namespace

void SetDiagnosticSink(DiagnosticSink sink) {
    diagnosticSink.store(sink);
}

void ReportDiagnostic(const std::string& line) {
    if (DiagnosticSink sink = diagnosticSink.load()) sink(line.c_str());
}

}  // namespace Sexy
