#pragma once

namespace components {

// The laboratory result viewer (Quorbel.Labresultviewer). It receives the
// connection with each use, not at start-up.
class LabViewer {
 public:
  virtual ~LabViewer() = default;
};

}  // namespace components
