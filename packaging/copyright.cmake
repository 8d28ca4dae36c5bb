# Writes OUTPUT, the package's copyright file in Debian's machine-readable
# format (DEP 5), from LICENSE, so that the licence is written in one place.
# Run at build time: cmake -DLICENSE=... -DOUTPUT=... -P copyright.cmake
file(READ ${LICENSE} license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "${LICENSE} is not the MIT licence this script knows how to describe")
endif()
set(holder ${CMAKE_MATCH_1})
set(terms ${CMAKE_MATCH_2})
# A licence text in a field: each line indented by one space, and an empty
# line written as " .".
string(REGEX REPLACE "\n+$" "" terms "${terms}")
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
# Debian's name for the MIT licence is Expat.
file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Orvessa
Source: https://orvessa.example/

Files: *
Copyright: ${holder}
License: Expat
 ${terms}
")
