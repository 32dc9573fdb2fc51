#pragma once
// The framework's lines about bad files, and where they go.
#include <string>

namespace Sexy {

// What the framework has to say about bad files (a sound refused for its
// size, ...). The game hands these lines to its log; without a sink they are
// dropped.
using DiagnosticSink = void (*)(const char* line);
void SetDiagnosticSink(DiagnosticSink sink);
void ReportDiagnostic(const std::string& line);

}  // namespace Sexy
