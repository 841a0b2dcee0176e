# Windows unit tests: added below.
