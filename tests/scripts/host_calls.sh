#!/bin/sh
# Program code reaches the host only through the machine.
exec sh "$2/tools/check_host_calls.sh" "$2"
