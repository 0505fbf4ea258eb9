# Run on every build (cmake -P): writes the version and the commit the game is built from into
# the header OUT, rewriting it only when they changed, so an unchanged tree recompiles nothing.
# Inputs: SOURCE_DIR, OUT, VERSION, and COMMIT to name the commit outright (a source tarball has
# no git history to ask).
if(NOT COMMIT)
  set(COMMIT unknown)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Only our own checkout counts, not some repository the unpacked sources happen to sit in.
    if(NOT failed)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${SOURCE_DIR}" source)
    endif()
    if(NOT failed AND top STREQUAL source)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                      OUTPUT_VARIABLE hash RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT failed AND hash)
        set(COMMIT ${hash})
        # Tracked files changed since that commit: the binary is not exactly that commit.
        execute_process(COMMAND ${GIT_EXECUTABLE} --no-optional-locks -C ${SOURCE_DIR} status --porcelain
                                --untracked-files=no
                        OUTPUT_VARIABLE changes RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT failed AND changes)
          string(APPEND COMMIT "-dirty")
        endif()
      endif()
    endif()
  endif()
endif()

set(content "// Written by cmake/build_info.cmake at build time.\n#pragma once\n#define HALFPIPE_VERSION \"${VERSION}\"\n#define HALFPIPE_COMMIT \"${COMMIT}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUT} "${content}")
endif()
