# Run at every build, with VERSION and OUTPUT set: records what the build was made from. A build service gives its
# number in QD_BUILD_NUMBER and the name of its target in QD_BUILD_TARGET.
execute_process(COMMAND git rev-parse --short HEAD OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git branch --show-current OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REPLACE "\"" "\\\"" branch "${branch}")
string(TIMESTAMP now "%Y-%m-%d %H:%M UTC" UTC)
math(EXPR number "0$ENV{QD_BUILD_NUMBER}")
string(REPLACE "\"" "\\\"" target "$ENV{QD_BUILD_TARGET}")

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
{
  "GitBranchName": "@branch@",
  "GitCommitHash": "@commit@",
  "BuildDateTime": "@now@",
  "Version": "@VERSION@",
  "CloudBuildBuildNumber": @number@,
  "CloudBuildTargetName": "@target@"
}
]])
