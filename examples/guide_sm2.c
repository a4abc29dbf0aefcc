// SM2 signatures and keys between their numbers and DER. All numbers are fixed bytes; nothing is
// signed.
#include "guide_parts.h"

enum { kNumberSize = 32 };

// [fixed_width]
// Toolkits give and take numbers of 32 bytes. An INTEGER is to have no zero bytes in front that its
// number does not need, so the encoder is given the number without them.
static uint32_t LeadingZeros(const uint8_t number[32]) {
  uint32_t zeros = 0;
  while (zeros < 31 && number[zeros] == 0) ++zeros;
  return zeros;
}

// The decoder gives the number alone. This sets it at the end of 32 bytes.
static void SetWidth(const uint8_t* number, uint32_t length, uint8_t out[32]) {
  Require(length != 0 && length <= 32, "length of a number");
  memset(out, 0, 32);
  memcpy(out + 32 - length, number, length);
}
// [/fixed_width]

static void ShowSignature(void) {
  printf("Signature\n");
  uint8_t r[kNumberSize];
  uint8_t s[kNumberSize];
  memset(r, 0x11, sizeof r);
  memset(s, 0x99, sizeof s);
  r[0] = 0;

  // [signature_encode]
  const uint32_t rZeros = LeadingZeros(r);
  const uint32_t sZeros = LeadingZeros(s);
  uint8_t der[32 + 32 + 20];
  uint32_t derLength = 0;
  ASN1_SM2_SM2SignatureEncode(r + rZeros, 32 - rZeros, s + sZeros, 32 - sZeros, der, &derLength);
  Require(derLength != 0, "signature");  // The only sign of a failure.
  // [/signature_encode]
  printf("  %u bytes of DER\n", (unsigned)derLength);
  Require(derLength == 2 + 2 + 31 + 2 + 33, "length of the signature");

  // [signature_decode]
  uint8_t rNumber[sizeof der];  // Each number needs as much room as there is DER.
  uint8_t sNumber[sizeof der];
  uint32_t rLength = 0;
  uint32_t sLength = 0;
  ASN1_SM2_SM2SignatureDecode(rNumber, &rLength, sNumber, &sLength, der, derLength);
  uint8_t rAgain[32];
  uint8_t sAgain[32];
  SetWidth(rNumber, rLength, rAgain);
  SetWidth(sNumber, sLength, sAgain);
  // [/signature_decode]
  Require(memcmp(r, rAgain, sizeof r) == 0 && memcmp(s, sAgain, sizeof s) == 0, "r and s");
  printf("  r of %u bytes, s of %u\n", (unsigned)rLength, (unsigned)sLength);
}

static void ShowPrivateValue(void) {
  printf("Private value\n");
  uint8_t value[kNumberSize];
  memset(value, 0xC3, sizeof value);

  // [private_value]
  const uint32_t zeros = LeadingZeros(value);
  uint8_t der[32 + 7];
  uint32_t derLength = 0;
  ASN1_SM2_PrikeyEncode(value + zeros, 32 - zeros, der, &derLength);
  Require(derLength != 0, "private value");

  uint8_t number[sizeof der];
  uint8_t again[32];
  uint32_t length = 0;
  ASN1_SM2_PrikeyDecode(number, &length, der, derLength);
  SetWidth(number, length, again);
  // [/private_value]
  Require(memcmp(value, again, sizeof value) == 0, "private value");
  printf("  an INTEGER of %u bytes\n", (unsigned)derLength);
}

static void ShowPoint(void) {
  printf("Public point\n");
  // [point]
  // kPoint is 0x04, X and Y. The BIT STRING is made with 0 unused bits.
  Anybuf* bits = BitString(kPoint, 65, 0);

  uint8_t x[127];
  uint8_t y[127];
  uint32_t xLength = 0;
  uint32_t yLength = 0;
  ASN1_SM2_PubkeyDecode(x, &xLength, y, &yLength, bits->data, bits->dataLen);
  Require(xLength == 32 && yLength == 32, "point of 256 bits");
  // [/point]
  Require(memcmp(x, kPoint + 1, 32) == 0 && memcmp(y, kPoint + 33, 32) == 0, "X and Y");
  printf("  X and Y of %u bytes\n", (unsigned)xLength);
  ASN1_FreeAnybuf(bits);
}

static void ShowKeyInfo(void) {
  printf("Key info\n");
  // [key_info]
  Anybuf* info = KeyInfo(kPoint);
  EccPubkey key;
  Check(ASN1_Der2EccPubkey(info->data, info->dataLen, &key), "read the key");
  Require(memcmp(key.x, kPoint + 1, 32) == 0 && memcmp(key.y, kPoint + 33, 32) == 0, "X and Y");
  // [/key_info]
  printf("  a key of %u bits\n", (unsigned)key.bits);
  ASN1_FreeAnybuf(info);
}

// Makes an OCTET STRING over the bytes of a node and releases the node.
static Anybuf* OctetsOf(Anybuf* node) {
  Anybuf* octets = NULL;
  Check(ASN1_WriteOctetString(node, &octets), "write an OCTET STRING");
  ASN1_FreeAnybuf(node);
  return octets;
}

static Anybuf* Integer(uint32_t number) {
  Anybuf* node = NULL;
  Check(ASN1_WriteInteger(number, &node), "write a number");
  return node;
}

// The PrivateKeyInfo of a private value.
static Anybuf* PrivateKeyInfo(const uint8_t value[32]) {
  Anybuf* info = KeyInfo(kPoint);
  Anybuf* algorithm = NULL;
  Anybuf* bits = NULL;
  Anybuf* octets = NULL;
  Check(ASN1_GetSubjectPublicKeyInfo(info, &algorithm, &bits), "open the key info");
  Check(ASN1_WriteOctetStringFromBytes(value, 32, &octets), "write the private value");
  Chain inner = {NULL, NULL};
  Append(&inner, Integer(1));
  Append(&inner, octets);
  Chain outer = {NULL, NULL};
  Append(&outer, Integer(0));
  Append(&outer, algorithm);
  Append(&outer, OctetsOf(Sequence(&inner)));
  ASN1_FreeAnybuf(bits);
  ASN1_FreeAnybuf(info);
  return Sequence(&outer);
}

static void ShowPrivateKeyInfo(void) {
  printf("Private key info\n");
  uint8_t value[kNumberSize] = {0};
  value[31] = 1;
  Anybuf* info = PrivateKeyInfo(value);
  // [private_key_info]
  EccPrikey key;
  memset(&key, 0, sizeof key);
  Check(ASN1_Der2EccPrikey(info->data, info->dataLen, &key), "read the private key");
  // [/private_key_info]
  Require(memcmp(key.d, value, sizeof value) == 0, "private value");
  printf("  a key of %u bits\n", (unsigned)key.bits);
  PrintPem("-----BEGIN PRIVATE KEY-----", "-----END PRIVATE KEY-----", info);
  ASN1_FreeAnybuf(info);
}

int main(void) {
  ShowSignature();
  ShowPrivateValue();
  ShowPoint();
  ShowKeyInfo();
  ShowPrivateKeyInfo();
  return 0;
}
