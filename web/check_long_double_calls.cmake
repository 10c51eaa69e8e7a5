# Fails the web build when a library of the classic dialogue calls a long double library function
# that the extended precision layer (src/platform/web/extended_precision.cpp) does not provide.
# emscripten's libc computes such functions in quad arithmetic, which the layer rounds to 64 bits
# at every step, so they would give wrong results rather than x87 ones.
#   cmake -DNM=llvm-nm -DLIBRARY=libconic_core.a -P check_long_double_calls.cmake
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not list the symbols of ${LIBRARY}")
endif()
# Exact in any precision (bit operations and scaling by powers of two), or wrapped by the layer.
set(allowed fabsl frexpl ldexpl scalbnl copysignl nearbyintl rintl sqrtl sinl cosl atanl expl)
set(long_double_math
  acosl acoshl asinl asinhl atan2l atanhl cbrtl ceill coshl erfl erfcl exp2l expm1l fdiml floorl
  fmal fmaxl fminl fmodl hypotl lgammal llrintl llroundl log10l log1pl log2l logbl logl lrintl
  lroundl modfl nextafterl powl remainderl remquol roundl sinhl tanhl tanl tgammal truncl
  strtold)
string(REGEX MATCHALL "[A-Za-z0-9_]+" symbols "${undefined}")
foreach(symbol ${symbols})
  list(FIND long_double_math ${symbol} index)
  if(NOT index EQUAL -1)
    get_filename_component(name ${LIBRARY} NAME)
    message(FATAL_ERROR "${name} calls ${symbol}, which the web build cannot give x87 "
      "results for: add it to src/platform/web/extended_precision.cpp and to its --wrap list in "
      "src/platform/web/CMakeLists.txt (allowed now: ${allowed})")
  endif()
endforeach()
