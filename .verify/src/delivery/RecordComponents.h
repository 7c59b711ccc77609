#pragma once
// The shared components the record windows use, or a failure that says which one
// the station did not create.
struct SharedComponents;
namespace components {
class CodeSearch;
class PatientSearch;
}  // namespace components

components::PatientSearch& PatientSearchOf(SharedComponents& shared);
components::CodeSearch& CodeSearchOf(SharedComponents& shared);
