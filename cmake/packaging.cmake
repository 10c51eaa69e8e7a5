# The install rules and the Debian package of conic (cpack -G DEB); scripts/package.sh drives it.
# The sources of everything but the binary and the web page are in packaging/.
include(GNUInstallDirs)

set(CONIC_WEB_SITE "" CACHE PATH
    "The built web page (web/build.sh OUT makes OUT/site), installed under share/conic/web")
set(CONIC_PACKAGE_MAINTAINER
    "conic maintainers <maintainers@users.noreply.c-seed-545efc4e.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(pkg ${PROJECT_SOURCE_DIR}/packaging)
set(gen ${CMAKE_BINARY_DIR}/packaging)
find_program(GZIP_EXECUTABLE gzip REQUIRED)

# Debian wants the manual pages and the changelog compressed at the highest level and without the
# time stamp of the build in the gzip header (-n), so that the package is reproducible.
set(compressed)
foreach(pair "conic.1;man/man1/conic.1.gz" "conic.ru.1;man/ru/man1/conic.1.gz"
             "changelog;doc/changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  get_filename_component(folder ${gen}/${target} DIRECTORY)
  add_custom_command(OUTPUT ${gen}/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${GZIP_EXECUTABLE} -9nc ${pkg}/${source} > ${gen}/${target}
    DEPENDS ${pkg}/${source}
    VERBATIM)
  list(APPEND compressed ${gen}/${target})
endforeach()
add_custom_target(conic_package_files ALL DEPENDS ${compressed})

install(TARGETS conic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's version stamps, as Debian's own
# packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/conic\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${gen}/man/man1/conic.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gen}/man/ru/man1/conic.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${pkg}/conic.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/conic.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${pkg}/conic.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME conic)
install(FILES ${pkg}/copyright ${gen}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/conic)
install(FILES ${pkg}/conic.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME conic)
if(CONIC_WEB_SITE)
  if(NOT EXISTS ${CONIC_WEB_SITE}/index.html)
    message(FATAL_ERROR "CONIC_WEB_SITE=${CONIC_WEB_SITE} holds no built page: run web/build.sh")
  endif()
  install(DIRECTORY ${CONIC_WEB_SITE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/conic/web)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME conic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${CONIC_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CONIC_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "reduce a second-order plane curve to canonical form and plot it")
# CPack puts the summary on the first line and the text of the file under it.
file(READ ${pkg}/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps computes the libraries the binary links. The window library, the figure
# renderer and the line editor are opened by the program only when a window, a PNG/PDF figure or
# a terminal's answers need them, so no tool can see them and they are declared here, at the
# versions that first have the functions the program looks up (tests/e2e/package_e2e.py lists
# them too).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.12), librsvg2-2 (>= 2.46.0), libedit2 (>= 3.1-20140620)")
set(CPACK_STRIP_FILES ON)
# The modes of the packaged tree must not follow the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
