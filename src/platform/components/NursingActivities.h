#pragma once

namespace components {

// The four nursing-activity objects (Sednavo.*). Shut-down calls Class_Terminate
// on each before releasing it; their lists arrive with the windows that read them.
class NursingActivity {
 public:
  virtual ~NursingActivity() = default;
  virtual void Class_Terminate() {}
};

class NurseRequest : public NursingActivity {};             // Sednavo.clsRequest
class NurseResults : public NursingActivity {};             // Sednavo.clsResults
class NurseConfinementResults : public NursingActivity {};  // Sednavo.clsConfinementResults
class NurseConfinement : public NursingActivity {};         // Sednavo.clsConfinement

}  // namespace components
