# The Debian package, built by CPack from the install rules (make deb). Its
# dependencies are the shared libraries the program links, found by
# dpkg-shlibdeps, ALSA's library, which the program loads when it first
# beeps (dpkg-shlibdeps cannot see it), and a serif font for "Tms Rmn".
# Qt's wayland plugin is a package of its own: without it the program
# cannot show windows in a Wayland session that offers no X display.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrolt developers")
set(CPACK_PACKAGE_CONTACT "Tavrolt developers <developers@tavrolt.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libasound2, fonts-urw-base35 | fonts-liberation")
# Recommended: Qt's wayland plugin (see above), and the words said aloud
# (Options > Voice...), loaded when first used, so the program runs without
# them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libespeak-ng1, espeak-ng-data")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spelling practice for children")
# The summary is the first line of the description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tavrolt shows one word at a time in large type; when the child presses the
space bar the word disappears, and the child types it from memory. A right
answer brings the next word, a wrong one beeps and shows the same word
again. At the end it shows how many words were right and wrong, and the
words per minute.
.
The teacher chooses the words: words of 2 to 14 letters from some 38,000
common English and Canadian words chosen to be fit for children, or lists
of colours, months, days, number words and Canadian places. The choice can
be saved for each student in a small profile file.")

include(CPack)
