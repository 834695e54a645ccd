// Refused: core itself is no layer folder.
