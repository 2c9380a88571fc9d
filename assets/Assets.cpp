// The embedded assets live in the resources this library carries; nothing to run here.
