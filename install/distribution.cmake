# Assembles the distribution directory: the installer, and every file of the installer's set that the
# program directory holds, the program and the help file compressed (install/filetable.h).
#   cmake -DPROGRAM_DIR=<dir> -DDISTRIBUTION_DIR=<dir> -DSZDDPACK=<szddpack> -P distribution.cmake
file(REMOVE_RECURSE ${DISTRIBUTION_DIR})
file(MAKE_DIRECTORY ${DISTRIBUTION_DIR})
file(COPY ${PROGRAM_DIR}/install DESTINATION ${DISTRIBUTION_DIR})

foreach(pair "quilvera|quilvera._" "quilvera.hlp|quilvera.hl_")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 plain)
  list(GET pair 1 packed)
  if(EXISTS ${PROGRAM_DIR}/${plain})
    execute_process(COMMAND ${SZDDPACK} -o ${DISTRIBUTION_DIR}/${packed} ${PROGRAM_DIR}/${plain}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "szddpack failed on ${plain}")
    endif()
  else()
    message(STATUS "distribution: no ${plain} in ${PROGRAM_DIR}")
  endif()
endforeach()

set(plain_files quilvera.rsc quilvera.ini demo.doc)
foreach(language german english french spanish italian dutch)
  list(APPEND plain_files ${language}.wdb ${language}.mrf)
endforeach()
foreach(f ${plain_files})
  if(EXISTS ${PROGRAM_DIR}/${f})
    file(COPY ${PROGRAM_DIR}/${f} DESTINATION ${DISTRIBUTION_DIR})
  else()
    message(STATUS "distribution: no ${f} in ${PROGRAM_DIR}")
  endif()
endforeach()
