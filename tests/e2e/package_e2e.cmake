# The Debian package (label "package"). e2e.package.Build copies the checkout's files to
# build/package/source and runs its scripts/package.sh, so the package is known to build from a
# clean checkout; e2e.package.Check runs lintian on it, reads its contents and control fields, runs
# the unpacked program, and as root installs it with dpkg, uses it and purges it again.
# e2e.package.Options holds the bash completion and both manual pages to the options of --help.
# Each is skipped (77) without its tools, and fails instead under CI=true.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(CONIC_PACKAGE_OUT ${CMAKE_BINARY_DIR}/package)
add_test(NAME e2e.package.Build
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/package_e2e.py build ${PROJECT_SOURCE_DIR}
          ${CONIC_PACKAGE_OUT})
set_tests_properties(e2e.package.Build PROPERTIES FIXTURES_SETUP conic_deb LABELS package
  SKIP_RETURN_CODE 77 TIMEOUT 1800)
add_test(NAME e2e.package.Check
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/package_e2e.py check ${CONIC_PACKAGE_OUT}
          $<TARGET_FILE:conic> ${CMAKE_BINARY_DIR}/web/site)
# web_build (web_e2e.cmake) makes the page the browser tests check; the packaged one must be it.
set_tests_properties(e2e.package.Check PROPERTIES FIXTURES_REQUIRED "conic_deb;conic_web"
  LABELS package
  SKIP_RETURN_CODE 77 TIMEOUT 900)
add_test(NAME e2e.package.Options
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/package_e2e.py options
          $<TARGET_FILE:conic> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e.package.Options PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 120)
